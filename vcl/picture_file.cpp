/*
 * Both readers set up the reader the same way: the file name, the format from its suffix, and
 * detection switched off.
 */
#include "picture_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

void ReadByName(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

}  // namespace

QIcon ReadIconFile(const QString& path) {
    QImageReader reader;
    ReadByName(reader, path);
    QIcon icon;
    QImage image;
    // Reads images until the reader fails, so a multi-image file becomes one icon holding each
    // image.
    while (reader.read(&image))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QImage ReadImageFile(const QString& path) {
    QImageReader reader;
    ReadByName(reader, path);
    return reader.read();
}
