// The faces that draw a face a layout names, best first. On Linux, which has none of the faces
// the layouts name, they are stand-ins: "MS Sans Serif" is the bitmap face of the Wine fonts,
// else their Tahoma, else Liberation Sans; "Arial" is Liberation Sans. On Windows a named face
// is the system's own face of that name.
#pragma once

#include <QString>
#include <QStringList>

QStringList FacesFor(const QString& name);
