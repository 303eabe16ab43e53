/*
 * Shows one picture in a fixed-size modal window whose inner area equals the picture's
 * device-independent size. When that size would not fit on the screen, the picture is shown scaled
 * down instead. showPicture creates the window and calls setPicture, which works out the shown
 * size and the percent. It then titles the window from that percent, shows it through
 * ModalPresenter and deletes it. largestInnerSize takes the window frame off the screen's
 * available area, and the first show centres the window.
 */
#include "dialogs/frmFullPic.h"

#include "dialogs/BlankIcon.h"
#include "platform/ModalPresenter.h"
#include "toolkit/BuildInfo.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace {

// Room for the title bar and borders while the system has not yet told us
// their size (the window has never been shown).
const QSize AssumedFrame(16, 48);

} // namespace

frmFullPic::frmFullPic(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this))
{
    setObjectName(QStringLiteral("frmFullPic"));
    setWindowTitle(QString());
    setSizeGripEnabled(false);
    setWindowIcon(blankIcon());

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::NoFrame);
    Image1->setScaledContents(false);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setContentsMargins(0, 0, 0, 0);
    // The label and window sizes here are set in twips; setPicture replaces both.
    Image1->setGeometry(0, 0, twipsToPixelsX(1815, this), twipsToPixelsY(735, this));

    setFixedSize(twipsToPixelsX(2205, this), twipsToPixelsY(930, this));
}

QString frmFullPic::captionFor(const std::optional<QString> &nodeText)
{
    // Text that is present is used even when it is empty.
    return nodeText ? *nodeText : QString::fromUtf8(BuildInfo::Title);
}

QSize frmFullPic::largestInnerSize() const
{
    // With no screen at all the limit is unbounded, so no picture gets scaled.
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Before the first show, frame and client sizes match, so the difference is empty and the
    // assumed frame is used. For example, an available area of 1920×1040 gives 1904×992.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = AssumedFrame;
    return (shownOn->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void frmFullPic::setPicture(const QPixmap &picture)
{
    const QSize natural = picture.deviceIndependentSize().toSize();
    const QSize limit = largestInnerSize();
    QSize shown = natural;
    // Reset on each call so that an earlier scaling does not carry over.
    m_percent = 100;
    // Only a picture that is too large in either direction is resized; smaller pictures are never
    // enlarged.
    if (natural.width() > limit.width() || natural.height() > limit.height()) {
        shown = natural.scaled(limit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // A 3000×1500 picture against a 1904×992 limit scales to 1904×952. Both ratios are about
        // 0.635, so the percent is 63, truncated by int().
        m_percent = int(
                100.0 * qMin(double(shown.width()) / natural.width(), double(shown.height()) / natural.height()));
        const QString note = tr("Shown at %1 % of its size (%2 × %3 pixels) to fit the screen")
                                     .arg(m_percent)
                                     .arg(natural.width())
                                     .arg(natural.height());
        Image1->setToolTip(note);
        Image1->setAccessibleDescription(note);
    }
    // The label scales the shared picture as it paints it; the picture
    // itself is neither copied nor changed.
    Image1->setScaledContents(shown != natural);
    Image1->setPixmap(picture);
    Image1->setGeometry(0, 0, shown.width(), shown.height());
    // The fixed size makes the window's inner area exactly the label's size.
    setFixedSize(shown);
}

void frmFullPic::showPicture(QWidget *parent, ModalPresenter &modal, const QPixmap &picture,
                             const std::optional<QString> &nodeText)
{
    // A null picture returns before any window is created.
    if (picture.isNull())
        return;
    // Owned by the parent while open; released as soon as it has closed.
    QPointer<frmFullPic> window = new frmFullPic(parent);
    window->setPicture(picture);
    const QString caption = captionFor(nodeText);
    // Read after setPicture, which is where the percent is worked out.
    const int percent = window->shownPercent();
    // A picture scaled down to fit the screen says so.
    window->setWindowTitle(percent == 100 ? caption
                                          : tr("%1 (shown at %2 %)").arg(caption, QString::number(percent)));
    modal.showModal(*window);
    // Deleted only after showModal returns. A window that was destroyed earlier leaves a null
    // pointer, and deleting null does nothing.
    delete window.data();
}

void frmFullPic::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The base class handles the show first; the centring then runs on the same event.
    m_centring.centre(*this, *event);
}
