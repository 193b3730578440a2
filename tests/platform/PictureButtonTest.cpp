/*
 * Checks that a picture button shows the arrow its picture number asks for, turned round when its
 * canvas runs right to left. Each case is checked twice: by the shape the widget reports, and by
 * grabbing the painted button and finding which end of the drawing is narrower. The second check
 * reads only pixels, so a shape reported rightly but painted the wrong way round still fails.
 */
#include "core/Contrast.h"
#include "platform/Canvas.h"
#include "platform/PictureButton.h"
#include "platform/qt/ButtonWidget.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

Rgb rgb(QColor colour)
{
    return { colour.red(), colour.green(), colour.blue() };
}

// How many pixels of a column of a button's picture stand out from the face of their row
// (the face may run from light to dark downward).
int drawnInColumn(const QImage& image, int x)
{
    int drawn = 0;
    // The three rows at either edge are left out, and column 4 stands for the bare face, so an
    // arrow must not reach that column. Equal colours have a ratio of 1; from 1.5 on a pixel
    // counts as drawn.
    for (int y = 3; y < image.height() - 3; ++y)
        drawn += Contrast::ratio(rgb(image.pixelColor(x, y)), rgb(image.pixelColor(4, y))) >= 1.5;
    return drawn;
}

TEST(PictureButton, ThePictureNumberChoosesTheArrowAndRightToLeftTurnsIt)
{
    const struct {
        unsigned char picture;
        bool rightToLeft;
        ArrowPicture::Shape expected;
        bool pointsLeft;
    } cases[] = {
        { PictureButton::previousMonth, false, ArrowPicture::left, true },
        { PictureButton::nextMonth, false, ArrowPicture::right, false },
        { PictureButton::previousYear, false, ArrowPicture::doubleLeft, true },
        { PictureButton::nextYear, false, ArrowPicture::doubleRight, false },
        { PictureButton::previousMonth, true, ArrowPicture::right, false },
        { PictureButton::nextMonth, true, ArrowPicture::left, true },
        { PictureButton::previousYear, true, ArrowPicture::doubleRight, false },
        { PictureButton::nextYear, true, ArrowPicture::doubleLeft, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << int(c.picture) << (c.rightToLeft ? " right to left" : ""));
        Canvas canvas(1, nullptr, nullptr, { 0, 0, 60, 40 });
        canvas.setRightToLeft(c.rightToLeft);
        PictureButton button(2, &canvas, &canvas, { 0, 0, 30, 26 });
        button.setPicture(c.picture);
        const auto* widget = static_cast<const ButtonWidget*>(button.widget());
        EXPECT_EQ(widget->arrow(), c.expected);

        // Drawn as it says: the tip is the narrow end of the picture.
        const QImage image = button.widget()->grab().toImage();
        // With nothing drawn both stay at -1, and the assertion below stops the test before -1 is
        // used as a column.
        int first = -1, last = -1;
        for (int x = 3; x < image.width() - 3; ++x) {
            if (drawnInColumn(image, x) > 0) {
                last = x;
                if (first < 0)
                    first = x;
            }
        }
        ASSERT_LT(first, last) << "a picture is drawn";
        const int leftEnd = drawnInColumn(image, first);
        const int rightEnd = drawnInColumn(image, last);
        // The tip has fewer pixels than the base: 2 at the left end against 9 at the right means
        // the arrow points left.
        EXPECT_EQ(leftEnd < rightEnd, c.pointsLeft) << leftEnd << " pixels at the left end, " << rightEnd
                                                    << " at the right";
    }
}

TEST(PictureButton, AnUnknownNumberShowsNoPicture)
{
    Canvas canvas(1, nullptr, nullptr, { 0, 0, 60, 40 });
    PictureButton button(2, &canvas, &canvas, { 0, 0, 30, 26 });
    // An arrow is set first, so that the test sees the unknown number clear it, not just a button
    // that never had one.
    button.setPicture(PictureButton::nextMonth);
    button.setPicture(7);
    EXPECT_EQ(static_cast<const ButtonWidget*>(button.widget())->arrow(), ArrowPicture::none);
}

} // namespace
