// Reading a picture file or Qt resource in the format its name's suffix gives (".png", ".ico"):
// left to find the format itself, Qt would ask every image plugin installed to look at the
// file, loading each of them.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Every image of the file as one icon; a null icon when it cannot be read.
QIcon ReadIconFile(const QString& path);

// The file's first image; a null image when it cannot be read.
QImage ReadImageFile(const QString& path);
