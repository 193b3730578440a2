#pragma once

// Whether an X server answers at `display` (null: the DISPLAY variable's), asked straight
// from the X library before the toolkit would abort on a missing one.
bool xDisplayReachable(const char* display);
