#include "dialogs/frmAbout.h"

#include "dialogs/AboutLayout.h"
#include "dialogs/AboutTexts.h"
#include "dialogs/BlankIcon.h"
#include "platform/ModalPresenter.h"
#include "platform/Platform.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

constexpr int IconSize = 32;

QLabel *makeLabel(QLabel *label, const char *name)
{
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Addresses in the palette's link colour; on a dark background a link
// colour meant for light ones (pure blue) is lightened until it can be read.
QColor addressColour(const QPalette &palette)
{
    QColor link = palette.color(QPalette::Link);
    const bool darkBackground = palette.color(QPalette::Window).lightness() < 128;
    if (darkBackground && link.lightness() < 160)
        link = QColor::fromHsl(link.hslHue(), link.hslSaturation(), 170);
    return link;
}

void setTextRole(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A separator line: a strip in one colour of the palette, placed by placeLine.
QFrame *makeLine(QWidget *parent, const char *name, QPalette::ColorRole role)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(role);
    return line;
}

void placeLine(QFrame *line, double leftTwips, double yTwips, int thickness)
{
    const QWidget *box = line->parentWidget();
    const int left = twipsToPixelsX(leftTwips, box);
    line->setGeometry(left, twipsToPixelsY(yTwips, box), twipsToPixelsX(AboutLayout::LineRight, box) - left + 1,
                      thickness);
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    const QWidget *box = widget->parentWidget();
    widget->setGeometry(twipsToPixelsX(left, box), twipsToPixelsY(top, box), twipsToPixelsX(width, box),
                        twipsToPixelsY(height, box));
}

} // namespace

frmAbout::frmAbout(Platform &platform, int countryCount, const QIcon &icon, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint),
      m_launchers(platform.registry, platform.launcher, platform.messages),
      picIcon(makeLabel(new QLabel(this), "picIcon")), lblTitle(makeLabel(new QLabel(this), "lblTitle")),
      lblVersion(makeLabel(new QLabel(this), "lblVersion")),
      lblComments(makeLabel(new QLabel(this), "lblComments")), lblCIAAddress(new ClickableLabel(this)),
      lblWebAddress(new ClickableLabel(this)),
      // An etched separator: the shadow above the light edge.
      Line1_1(makeLine(this, "Line1_1", QPalette::Dark)), Line1_0(makeLine(this, "Line1_0", QPalette::Light)),
      lblDisclaimer(makeLabel(new QLabel(this), "lblDisclaimer")), cmdOK(new QPushButton(tr("OK"), this)),
      cmdSysInfo(new QPushButton(tr("&System Info..."), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setSizeGripEnabled(false);
    setWindowIcon(blankIcon());

    makeLabel(lblCIAAddress, "lblCIAAddress");
    makeLabel(lblWebAddress, "lblWebAddress");
    // Texts keep the palette's colours, so that they stay readable on a
    // dark one.
    for (ClickableLabel *address : {lblCIAAddress, lblWebAddress}) {
        setTextRole(address, addressColour(palette()));
        address->setCursor(Qt::PointingHandCursor);
    }
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { m_launchers.StartSysInfo(); });
    connect(lblCIAAddress, &ClickableLabel::clicked, this,
            [this] { m_launchers.OpenAddress(lblCIAAddress->text()); });
    connect(lblWebAddress, &ClickableLabel::clicked, this,
            [this] { m_launchers.OpenAddress(lblWebAddress->text()); });

    loadTexts(countryCount, icon);
    layOut();
}

void frmAbout::loadTexts(int countryCount, const QIcon &icon)
{
    if (!icon.isNull()) {
        const QPixmap picture = icon.pixmap(IconSize, IconSize);
        picIcon->setPixmap(picture);
        picIcon->setGeometry(twipsToPixelsX(240, this), twipsToPixelsY(240, this),
                             picture.deviceIndependentSize().toSize().width(),
                             picture.deviceIndependentSize().toSize().height());
    } else {
        place(picIcon, 240, 240, 540, 540);
    }

    setWindowTitle(AboutTexts::caption());
    lblVersion->setText(AboutTexts::version());
    lblTitle->setText(AboutTexts::title());
    lblDisclaimer->setText(QString::fromUtf8(BuildInfo::Copyright));
    // A label breaks lines at a line feed alone.
    lblComments->setText(AboutTexts::credits(countryCount).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblCIAAddress->setText(QString::fromUtf8(BuildInfo::SourceUrl));
    lblWebAddress->setText(QString::fromUtf8(BuildInfo::MakerUrl));
}

void frmAbout::layOut()
{
    // The credits are as high as their twelve lines in the label's font, or
    // higher where a font wider than the design's wraps a line: no line of
    // the credits may be cut off.
    const int lines = QFontMetrics(lblComments->font()).lineSpacing() * AboutTexts::CreditsLineCount;
    const int wrapped = lblComments->heightForWidth(twipsToPixelsX(AboutLayout::CommentsWidth, this));
    const AboutLayout layout = computeAboutLayoutForText(pixelsToTwipsY(qMax(lines, wrapped), this));

    place(lblTitle, 1080, 240, 3885, 360);
    place(lblVersion, 1080, 600, 3885, 225);
    place(lblComments, AboutLayout::CommentsLeft, layout.commentsTop, AboutLayout::CommentsWidth,
          layout.commentsHeight);
    place(lblCIAAddress, AboutLayout::CommentsLeft, layout.ciaAddressTop, AboutLayout::CommentsWidth,
          AboutLayout::AddressHeight);
    place(lblWebAddress, AboutLayout::CommentsLeft, layout.webAddressTop, AboutLayout::CommentsWidth,
          AboutLayout::AddressHeight);
    placeLine(Line1_1, AboutLayout::LineLeft1, layout.greyLineY, 1);
    placeLine(Line1_0, AboutLayout::LineLeft0, layout.whiteLineY, 2);
    place(lblDisclaimer, AboutLayout::DisclaimerLeft, layout.disclaimerTop, AboutLayout::DisclaimerWidth,
          AboutLayout::DisclaimerHeight);
    place(cmdOK, AboutLayout::ButtonLeft, layout.okTop, AboutLayout::OkWidth, AboutLayout::ButtonHeight);
    place(cmdSysInfo, AboutLayout::ButtonLeft, layout.sysInfoTop, AboutLayout::SysInfoWidth,
          AboutLayout::ButtonHeight);

    // A caption wider than its designed button (a larger font, a roomier
    // style) widens both buttons alike to the right, and the box with them,
    // keeping the designed margin on the right.
    const int designWidth = twipsToPixelsX(AboutLayout::InnerWidth, this);
    const int rightMargin = designWidth - twipsToPixelsX(AboutLayout::ButtonLeft + AboutLayout::OkWidth, this);
    const int buttonWidth = std::max({cmdOK->width(), cmdOK->sizeHint().width(), cmdSysInfo->sizeHint().width()});
    for (QPushButton *button : {cmdOK, cmdSysInfo})
        button->resize(qMax(button->width(), buttonWidth), button->height());
    const int innerWidth = qMax(designWidth, cmdOK->x() + buttonWidth + rightMargin);

    setFixedSize(innerWidth, twipsToPixelsY(layout.innerHeight, this));
}

void frmAbout::showAbout(QWidget *mainWindow, Platform &platform, int countryCount)
{
    const QIcon icon = mainWindow ? mainWindow->windowIcon() : QIcon();
    // Owned by the main window while open; released as soon as it has closed.
    QPointer<frmAbout> box = new frmAbout(platform, countryCount, icon, mainWindow);
    platform.modal.showModal(*box);
    delete box.data();
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_centring.centre(*this, *event);
}
