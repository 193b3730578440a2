#pragma once

class QWidget;

// Makes the window system treat the top-level `owned` as belonging to the top-level `owner`:
// kept above it, and without a taskbar entry of its own. `owned` stays a top-level window.
void keepAboveOwner(QWidget& owned, QWidget& owner);
