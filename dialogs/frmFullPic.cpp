#include "dialogs/frmFullPic.h"

#include "toolkit/BuildInfo.h"
#include "platform/ModalPresenter.h"
#include "toolkit/Twips.h"
#include "dialogs/BlankIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>

namespace {

// Room for the title bar and borders while the system has not yet told us
// their size (the window has never been shown).
const QSize AssumedFrame(16, 48);

} // namespace

frmFullPic::frmFullPic(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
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
    Image1->setGeometry(0, 0, twipsToPixelsX(1815, this), twipsToPixelsY(735, this));

    setFixedSize(twipsToPixelsX(2205, this), twipsToPixelsY(930, this));
}

QString frmFullPic::captionFor(const std::optional<QString> &nodeText)
{
    return nodeText ? *nodeText : QString::fromUtf8(BuildInfo::Title);
}

QSize frmFullPic::largestInnerSize() const
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = AssumedFrame;
    return (shownOn->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void frmFullPic::setPicture(const QPixmap &picture)
{
    Image1->setPixmap(picture);
    const QSize natural = picture.deviceIndependentSize().toSize();
    Image1->setGeometry(0, 0, natural.width(), natural.height());

    const QSize limit = largestInnerSize();
    if (natural.width() <= limit.width() && natural.height() <= limit.height()) {
        setFixedSize(natural);
        return;
    }

    // Too large for the screen: scroll over the picture at its natural size.
    if (!m_scroller) {
        m_scroller = new QScrollArea(this);
        m_scroller->setObjectName(QStringLiteral("scrFullPic"));
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setWidgetResizable(false);
        m_scroller->setWidget(Image1);
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool wide = natural.width() > limit.width();
    bool tall = natural.height() > limit.height();
    // A scroll bar for one direction can make the other one needed too.
    tall = tall || (wide && natural.height() + bar > limit.height());
    wide = wide || (tall && natural.width() + bar > limit.width());
    const QSize inner(qMin(natural.width() + (tall ? bar : 0), limit.width()),
                      qMin(natural.height() + (wide ? bar : 0), limit.height()));
    setFixedSize(inner);
    m_scroller->setGeometry(0, 0, inner.width(), inner.height());
}

void frmFullPic::showPicture(QWidget *parent, ModalPresenter &modal, const QPixmap &picture,
                             const std::optional<QString> &nodeText)
{
    if (picture.isNull())
        return;
    // Owned by the parent while open; released as soon as it has closed.
    QPointer<frmFullPic> window = new frmFullPic(parent);
    window->setPicture(picture);
    window->setWindowTitle(captionFor(nodeText));
    modal.showModal(*window);
    delete window.data();
}

void frmFullPic::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_centring.centre(*this, *event);
}
