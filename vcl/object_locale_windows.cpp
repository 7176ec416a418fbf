/*
 * The Windows build of ReportObjectLocale has an empty body.
 */
#include "object_locale.h"

void ReportObjectLocale() {}
