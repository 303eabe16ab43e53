/*
 * Computes the About box's lower positions from top to bottom, each from the item above it. A
 * taller credits text therefore moves every later item down by the same amount. computeAboutLayout
 * multiplies one line's height by the fixed credits line count.
 */
#include "dialogs/AboutLayout.h"

#include "dialogs/AboutTexts.h"

AboutLayout computeAboutLayout(double lineHeightTwips)
{
    return computeAboutLayoutForText(lineHeightTwips * AboutTexts::CreditsLineCount);
}

AboutLayout computeAboutLayoutForText(double textHeightTwips)
{
    // Gaps of 120 and 10 units of the box's own vertical scale.
    const double gap = 120 * AboutLayout::VerticalUnit;
    const double lineGap = 10 * AboutLayout::VerticalUnit;

    AboutLayout layout;
    // 120 units are about 173.86 twips, so the comments start near 1358.86. The disclaimer keeps a
    // fixed 360 below the web address, and the buttons are placed upward from the bottom edge.
    layout.commentsTop = 1185 + gap;
    layout.commentsHeight = textHeightTwips;
    layout.ciaAddressTop = layout.commentsTop + layout.commentsHeight;
    layout.webAddressTop = layout.ciaAddressTop + AboutLayout::AddressHeight + gap;
    layout.greyLineY = layout.webAddressTop + AboutLayout::AddressHeight + gap;
    layout.whiteLineY = layout.greyLineY + lineGap;
    layout.disclaimerTop = layout.webAddressTop + AboutLayout::AddressHeight + 360;
    layout.innerHeight = layout.disclaimerTop + AboutLayout::DisclaimerHeight + 120;
    layout.sysInfoTop = layout.innerHeight - AboutLayout::ButtonHeight - 120;
    layout.okTop = layout.sysInfoTop - AboutLayout::ButtonHeight - 120;
    return layout;
}
