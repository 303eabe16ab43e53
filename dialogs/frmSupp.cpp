#include "dialogs/frmSupp.h"

#include "dialogs/MemoIcon.h"
#include "platform/ModalPresenter.h"
#include "toolkit/ShownText.h"
#include "toolkit/Twips.h"
#include "toolkit/WholeTextEdit.h"

#include <QPointer>
#include <QShowEvent>

frmSupp::frmSupp(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      Text1(new WholeTextEdit(this))
{
    setObjectName(QStringLiteral("frmSupp"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(MemoIcon::icon());
    setSizeGripEnabled(false);

    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setWholeText(QStringLiteral("Text1"));
    // Locked: the text can be selected and copied, not changed.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Text1->setGeometry(twipsToPixelsX(360, this), twipsToPixelsY(360, this), twipsToPixelsX(1935, this),
                       twipsToPixelsY(615, this));

    resize(twipsToPixelsX(4680, this), twipsToPixelsY(1290, this));
}

void frmSupp::setDetail(const QString &caption, const QString &text)
{
    // The title is one line; the box shows the whole text.
    setWindowTitle(ShownText::bounded(caption));
    Text1->setWholeText(text);
}

void frmSupp::showDetail(QWidget *parent, ModalPresenter &modal, const QString &caption, const QString &text)
{
    // Owned by the parent while open; released as soon as it has closed.
    QPointer<frmSupp> window = new frmSupp(parent);
    window->setDetail(caption, text);
    modal.showModal(*window);
    delete window.data();
}

void frmSupp::fillWithText()
{
    const QRect inner = rect();
    // A size that cannot be applied (a minimised window) leaves the box as it was.
    if (!inner.isValid())
        return;
    Text1->setGeometry(inner);
}

void frmSupp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fillWithText();
}

void frmSupp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_centring.centre(*this, *event, [this] { fillWithText(); });
}
