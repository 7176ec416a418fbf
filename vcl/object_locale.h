// The locale of each accessible object, by which a screen reader chooses the voice that reads
// the object's texts: the application's own, QLocale(). Qt's AT-SPI bridge tells it only for
// the application as a whole, and each object then reports none.
#pragma once

// Makes every accessible object report the application's locale once assistive technology
// reads the program, now or later; calling it again does nothing. On Windows it does nothing.
void ReportObjectLocale();
