/*
 * Checks resizing, blurring, colour adjustment, the cache of resized images and the embedded
 * pictures. Most tests build a small image from a function of x and y, run one service over it and
 * compare pixels with values that can be worked out by hand. The artwork tests load the embedded
 * pictures instead, and check their sizes, their sharing of pixels and their hues.
 */
#include "support/Components.h"
#include "uikit/UIKit.h"
#include "uikit/images/ImageResizer.h"

#include <gtest/gtest.h>

namespace hwk::UIKit
{
namespace
{
using juce::Colour;
using juce::Image;
using zv::test::looksTheSame;

// Asks colourAt for each pixel of an image that starts out cleared. The image converts the colour
// to its format, so an RGB image loses the alpha and a single-channel one keeps nothing else.
template <typename ColourAt>
Image makeImage (Image::PixelFormat format, int width, int height, ColourAt colourAt)
{
    Image image (format, width, height, true);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, colourAt (x, y));

    return image;
}

Image plain (Colour colour, Image::PixelFormat format = Image::ARGB, int size = 16)
{
    return makeImage (format, size, size, [=] (int, int) { return colour; });
}

Colour greyIf (bool isLight, juce::uint8 dark, juce::uint8 light)
{
    const auto level = isLight ? light : dark;
    return { level, level, level };
}

TEST (ImageServices, AFlatColourSurvivesResizingAndBlurringInEveryFormat)
{
    // The source is 16 pixels wide, so the sizes cover shrinking, the same size and enlarging. The
    // expected image is made in the same format, so both sides lose the same parts of the colour.
    for (const auto format : { Image::ARGB, Image::RGB, Image::SingleChannel })
    {
        const Colour colour (0xc0ff8040);

        for (const auto size : { 1, 7, 16, 50 })
        {
            auto image = resizeImage (plain (colour, format), size, size);
            EXPECT_EQ (image.getFormat(), format);
            EXPECT_TRUE (looksTheSame (image, plain (colour, format, size)));

            // The radius is far larger than the image. The flat colour must hold even so, which it
            // would not if pixels beyond the edges counted as black or clear.
            stackBlur (image, 254);
            EXPECT_TRUE (looksTheSame (image, plain (colour, format, size)));
        }
    }

    // A null image passes through the blur and the adjustment without effect. Resizing gives a
    // null image for a null source and for a size that is not positive.
    Image nothing;
    stackBlur (nothing, 5);
    applyHslAdjustment (nothing, 80.0f, 100.0f, 0.0f);
    EXPECT_FALSE (resizeImage (nothing, 5, 5).isValid());
    EXPECT_FALSE (resizeImage (plain (juce::Colours::red), 0, -5).isValid());
}

TEST (ImageResizer, FineStripesBecomeEvenGreyAndAnEdgeStaysSharpWithoutAHalo)
{
    // Each target pixel covers 800 / 77, or about 10.4, source pixels. Picking single source
    // pixels would turn the stripes into a coarse pattern of 0 and 254 instead of their mean, 127.
    const auto shrink = [] (auto colourAt) { return resizeImage (makeImage (Image::RGB, 800, 1, colourAt), 77, 1); };
    const auto stripes = shrink ([] (int x, int) { return greyIf (x % 6 < 3, 0, 254); });
    // The edge falls at 400 * 77 / 800 = 38.5, the middle of target pixel 38, which must get the
    // mean of 50 and 200, 125. Its neighbours must already have the full levels. These stay clear
    // of 0 and 255, so an overshoot would show instead of being clipped.
    const auto edge = shrink ([] (int x, int) { return greyIf (x >= 400, 50, 200); });

    for (int x = 2; x < 75; ++x)
    {
        EXPECT_NEAR (stripes.getPixelAt (x, 0).getRed(), 127, 2) << x;
        EXPECT_NEAR (edge.getPixelAt (x, 0).getRed(), x < 38 ? 50 : x > 38 ? 200 : 125, 5) << x;
    }
}

TEST (ImageResizer, NoColourEndsUpAboveItsAlpha)
{
    // Opaque black, half-transparent white and clear areas meet here. In white at half alpha, the
    // colour already equals the alpha, so the slightest overshoot next to it would break the rule.
    const auto source = makeImage (Image::ARGB, 60, 60, [] (int x, int y)
                                   { return Colour (x % 20 < 10   ? 0xff000000
                                                    : y % 20 < 10 ? 0x80ffffff
                                                                  : 0); });

    for (const auto size : { 23, 150 })
    {
        const auto resized = resizeImage (source, size, size);
        const Image::BitmapData pixels (resized, Image::BitmapData::readOnly);

        for (int i = 0; i < size * size; ++i)
        {
            // Read as stored, with the colour multiplied by the alpha. In that form, a channel
            // above the alpha stands for no valid colour, and getPixelAt would not show it.
            const auto& pixel = *reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (i % size, i / size));
            ASSERT_LE (pixel.getRed(), pixel.getAlpha());
        }
    }
}

TEST (ResizedImageCache, KeepsOneImagePerNameAndSizeUntilClearedOrReleased)
{
    const auto red = plain (juce::Colours::red), blue = plain (juce::Colours::blue);
    // Gets the instance afresh for each question. Without another holder, that instance lives only
    // until the question is answered.
    const auto ask = [] (const Image& source, const char* name, int width)
    { return ResizedImageCache::getInstance()->getResizedImage (source, name, width, 4).getPixelAt (0, 0); };

    {
        const auto holder = ResizedImageCache::getInstance();
        EXPECT_EQ (ask (red, "a", 4), juce::Colours::red);
        // The name and size decide, not the source. Asking with blue under a known name still
        // gives red, so a changed picture needs a new name or a clear().
        EXPECT_EQ (ask (blue, "a", 4), juce::Colours::red);
        EXPECT_EQ (ask (blue, "a", 5), juce::Colours::blue);
        EXPECT_EQ (ask (blue, "b", 4), juce::Colours::blue);

        holder->clear();
        EXPECT_EQ (ask (blue, "a", 4), juce::Colours::blue);
    }

    // Blue was stored under this name and size, but the last holder has gone and the cache with
    // it. The new instance starts empty and takes red.
    EXPECT_EQ (ask (red, "a", 4), juce::Colours::red);
}

TEST (HslAdjustment, TurnsSaturatesAndLightens)
{
    // The hue is in degrees, a saturation of 100 leaves the colour alone, and so does a lightness
    // of 0. Without saturation, red becomes a grey by brightness, 0.299 * 255 = 76 or 0x4c, not by
    // the mean of its channels. The alpha stays as it was.
    const struct
    {
        juce::uint32 colour;
        float hue, saturation, lightness;
        juce::uint32 expected;
    } cases[] {
        { 0xffff0000, 120, 100, 0, 0xff00ff00 }, { 0xffff0000, -120, 100, 0, 0xff0000ff },
        { 0x80ff0000, 120, 100, 0, 0x8000ff00 }, { 0xff336699, 360, 100, 0, 0xff336699 },
        { 0xffff0000, 0, 0, 0, 0xff4c4c4c },     { 0xff8c7878, 0, 200, 0, 0xffb96969 },
        { 0xff336699, 0, 100, 100, 0xfffefefe }, { 0xff336699, 0, 100, -100, 0xff000000 },
    };

    for (const auto& c : cases)
    {
        auto image = plain (Colour (c.colour));
        applyHslAdjustment (image, c.hue, c.saturation, c.lightness);
        // The expected colour goes through an image too, so both sides are rounded alike when
        // multiplied by the alpha. The pixel read is the last one, which shows that the whole
        // image was treated.
        EXPECT_EQ (image.getPixelAt (15, 15).toString(), plain (Colour (c.expected)).getPixelAt (0, 0).toString());
    }

    // An RGB image must come back unchanged.
    auto withoutAlpha = plain (juce::Colours::red, Image::RGB);
    applyHslAdjustment (withoutAlpha, 120.0f, 100.0f, 0.0f);
    EXPECT_EQ (withoutAlpha.getPixelAt (0, 0), juce::Colours::red);
}

TEST (StackBlur, SpreadsAPointIntoAPyramidOfAtLeastRadiusTwo)
{
    // The weights along one axis add up to 9, so to 81 over both. A point of 3 * 81 thus leaves 3
    // * weight * weight, a whole number everywhere: 27 in the middle and 3 at the corners of the
    // pyramid.
    const int weights[] { 0, 1, 2, 3, 2, 1, 0 };

    // Radius 0 must give the same picture as radius 2, the least that the blur uses.
    for (const auto radius : { 0, 2 })
    {
        auto image = makeImage (Image::RGB, 7, 7, [] (int x, int y) { return greyIf (x == 3 && y == 3, 0, 3 * 81); });
        stackBlur (image, radius);

        for (int i = 0; i < 49; ++i)
            EXPECT_EQ (image.getPixelAt (i % 7, i / 7).getBlue(), 3 * weights[i % 7] * weights[i / 7]) << i;
    }
}

TEST (Artwork, EveryPictureIsEmbeddedAtTheSizeThatTheControlsAssume)
{
    // Each row lists the names, parted by spaces, that share one width and height. Controls that
    // rely on these sizes must change along with a picture.
    const std::tuple<const char*, int, int> pictures[] {
        { "small_knob__dark small_knob__light small_knob__indicator", 361, 361 },
        { "large_knob__dark large_knob__light", 800, 800 },
        { "large_knob__indicator", 405, 405 },
        { "metal_knob__body metal_knob__cap metal_knob__indicator", 370, 370 },
        { "little_light__on little_light__off limiter_lamp__on limiter_lamp__off", 81, 81 },
        { "switch__off__left switch__off__right", 39, 95 },
        { "switch__off__mid", 76, 95 },
        { "switch__vert__off__top switch__vert__off__bottom", 95, 39 },
        { "switch__vert__off__mid", 95, 76 },
        { "switch__knob", 95, 95 },
        { "push_button__normal push_button__pressed", 85, 85 },
        { "big_push_button__normal big_push_button__pressed", 69, 69 },
        { "big_push_button__enabled__normal big_push_button__enabled__pressed", 69, 69 },
        { "slider__track__hori__bottom slider__track__hori__top", 16, 16 },
        { "slider__track__hori__mid", 188, 16 },
        { "slider__knob__hori", 83, 53 },
    };

    for (const auto& [names, width, height] : pictures)
    {
        for (const auto& name : juce::StringArray::fromTokens (names, false))
        {
            const Artwork artwork (name + "_png");
            EXPECT_TRUE (artwork.getImage().getBounds() == juce::Rectangle (width, height)) << name;
            EXPECT_TRUE (artwork.getImage().isARGB()) << name;
        }
    }

    EXPECT_FALSE (Artwork ("no_such_png", 80.0f).getImage().isValid());
}

TEST (Artwork, SharesItsPixelsAndTheLampTurnsGreenAndAmber)
{
    const Artwork lamp ("limiter_lamp__on_png"), green ("limiter_lamp__on_png", 80.0f);
    const auto hueOf = [] (const Artwork& artwork) { return artwork.getImage().getPixelAt (40, 46).getHue() * 360.0f; };

    // Comparing two images with == asks whether they share the same pixel data, not whether they
    // look alike.
    EXPECT_TRUE (Artwork ("limiter_lamp__on_png").getImage() == lamp.getImage());
    // Turns add up, 60 + 20 = 80, and the result shares its pixels with the artwork that was made
    // with 80 at once.
    EXPECT_TRUE (lamp.withHueTurned (60.0f).withHueTurned (20.0f).getImage() == green.getImage());
    EXPECT_NEAR (hueOf (green), 110.0f, 15.0f);
    EXPECT_NEAR (hueOf (lamp.withHueTurned (25.0f)), 42.0f, 6.0f);
}
} // namespace
} // namespace hwk::UIKit
