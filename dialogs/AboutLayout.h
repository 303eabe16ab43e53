#pragma once

// Where the About box puts its lower part, in twips from the top of its
// inner area. The credits text is as high as its lines, so everything below
// it moves with the font. The upper part is measured in the box's own scale
// (1.448818 twips per vertical unit), which is where the odd fractions of
// the gaps come from.
struct AboutLayout
{
    // Fixed by the design.
    static constexpr double VerticalUnit = 1.448818;
    static constexpr double CommentsLeft = 120;
    static constexpr double CommentsWidth = 5445;
    static constexpr double AddressHeight = 255;
    static constexpr double LineLeft1 = 90;  // grey line
    static constexpr double LineLeft0 = 105; // white line
    static constexpr double LineRight = 5654;
    static constexpr double DisclaimerLeft = 255;
    static constexpr double DisclaimerWidth = 3870;
    static constexpr double DisclaimerHeight = 1185;
    static constexpr double ButtonLeft = 4320;
    static constexpr double OkWidth = 1260;
    static constexpr double SysInfoWidth = 1245;
    static constexpr double ButtonHeight = 345;
    static constexpr double InnerWidth = 5730;

    double commentsTop = 0;
    double commentsHeight = 0;
    double ciaAddressTop = 0;
    double webAddressTop = 0;
    double greyLineY = 0;  // Line1(1)
    double whiteLineY = 0; // Line1(0)
    double disclaimerTop = 0;
    double okTop = 0;
    double sysInfoTop = 0;
    double innerHeight = 0;
};

// The layout for credits lines of the given height in twips.
AboutLayout computeAboutLayout(double lineHeightTwips);
// The layout for a credits text of the given height in twips.
AboutLayout computeAboutLayoutForText(double textHeightTwips);
