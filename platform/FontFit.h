#pragma once

#include "core/IRectangle.h"
#include "core/SizeScale.h"
#include "core/SpacingSqueeze.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QFont;

// How much the windows must grow for the application's font: as much larger as it is than the
// font they were designed for, and at least enough for each of their texts to fit its control
// (a longer month name, a translated caption, a wider family).
//
// Texts may be taken in several turns, in the font of the first: start-up measures what the
// first window shows, and a face only a later window draws with is loaded when that window
// opens. The scale does not depend on the turns: taken in one or in several, the same texts
// give the same scale.
class FontFit {
public:
    // The design's font: Qt's default on a plain desktop.
    static constexpr double designPointSize = 9.0;

    struct Text {
        std::string text;
        IRectangle place; // the control's, as designed
        bool button { false }; // drawn inside a button's frame
        bool bold { false };
    };

    // Measures in the application's font as it is now, also in later turns.
    FontFit();
    ~FontFit();
    FontFit(FontFit&&) noexcept;
    FontFit& operator=(FontFit&&) noexcept;

    // Takes `texts` in. A text is measured once however many controls show it: each cell of
    // the grid, say.
    FontFit& fit(const std::vector<Text>& texts);
    // The least scale, from the font's own growth up, at which every text taken so far fits.
    SizeScale scale() const;

    // What each text taken so far needs on the screen, in its control: where the windows
    // squeeze their spacing, the texts keep this.
    const std::vector<SpacingSqueeze::Room>& needs() const { return m_needs; }

    static SizeScale scaleFor(const std::vector<Text>& texts);
    // What a button's frame and margins take of its width and height, around its text; they
    // stay as they are when the button grows.
    static int buttonFrame();

private:
    std::unique_ptr<QFont> m_font;
    int m_frameOfButton { 0 };
    double m_factor { 1.0 }; // the font's growth, and each text's own least
    std::vector<SpacingSqueeze::Room> m_needs; // with the frame around each text
    std::map<std::pair<std::string, bool>, ISize> m_measured; // by text and weight
};
