#include "font_faces.h"

QStringList FacesFor(const QString& name) {
    return {name};
}
