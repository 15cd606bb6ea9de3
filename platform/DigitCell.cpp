#include "DigitCell.h"

#include "DigitCellAccessible.h"
#include "MessageNotification.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// The focused cell is framed in the board's black, which shows on its white ground whatever
// the colour of its digit.
const QColor FocusMarkColor(Qt::black);
const int FocusMarkWidth = 2;
// Notes are the player's pencil marks: quieter than any digit the game writes.
const QColor NoteColor(110, 110, 110);
// A note a step rules out stands out from the others, in the red of the refusals.
const QColor StruckNoteColor(200, 0, 0);

} // namespace

DigitCell::DigitCell(QWidget *parent) : QLineEdit(parent)
{
    installDigitCellAccessibility();
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    // textChanged covers typed and programmatic changes alike and stays
    // silent when setText repeats the text already shown.
    connect(this, &QLineEdit::textChanged, this, &DigitCell::changed);
}

void DigitCell::setFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

QColor DigitCell::fontColor() const { return palette().color(QPalette::Text); }

// The line edit would cut longer text down to its first character and so let "5x" in as
// a 5; every way text arrives in one piece goes through enterWhole instead.
void DigitCell::keyPressEvent(QKeyEvent *event)
{
    if (isToolTipKey(event)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!isReadOnly() && !text().isEmpty()) {
        // The cell holds one character, so a new one replaces it rather than being turned away
        // by the length limit, and either erasing key empties the cell from any caret place.
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            if (event->modifiers() == Qt::NoModifier) {
                clear();
                event->accept();
                return;
            }
        } else if (event->text().size() == 1 && event->text().at(0).isPrint() &&
                   !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            selectAll();
        }
    }
    QLineEdit::keyPressEvent(event);
}

// A tooltip goes away at the next key event, the release of its own key too.
void DigitCell::keyReleaseEvent(QKeyEvent *event)
{
    if (isToolTipKey(event)) {
        if (!event->isAutoRepeat())
            showToolTipAtCell();
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

bool DigitCell::isToolTipKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier;
}

void DigitCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DigitCell::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The line edit names its Paste item only by its caption, followed by the shortcut;
    // the caption is Qt's own and so is its translation, not one of ours.
    static const char *const qtPasteCaption = "&Paste";
    const QString pasteCaption = QLineEdit::tr(qtPasteCaption);
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption)
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

void DigitCell::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    enterWhole(event->mimeData()->text());
    event->acceptProposedAction();
}

void DigitCell::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().size() > 1 && !isReadOnly()) {
        enterWhole(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void DigitCell::enterWhole(const QString &text)
{
    if (isReadOnly() || text.isEmpty())
        return;
    if (text.size() == 1) {
        // As when typed: a full cell takes it only in place of its selected character.
        insert(text);
        return;
    }
    if (this->text().isEmpty())
        emit changed();
    else
        setText(QString());
}

void DigitCell::pasteFrom(QClipboard::Mode mode)
{
    enterWhole(QApplication::clipboard()->text(mode));
}

// Qt keeps tooltips from screen readers, so the cell's description, which holds the
// candidates, is told them as a notification.
void DigitCell::showToolTipAtCell()
{
    if (toolTip().isEmpty())
        return;
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), toolTip(), this);
    if (!toolTipNotification)
        toolTipNotification = new MessageNotification(this);
    toolTipNotification->announce(
        QAccessible::queryAccessibleInterface(this)->text(QAccessible::Description));
}

void DigitCell::setOrigin(Origin origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    announceDescriptionChange();
}

void DigitCell::announceDescriptionChange()
{
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

DigitCell::Origin DigitCell::origin() const { return m_origin; }

void DigitCell::setGround(Ground layer, const QColor &color)
{
    (layer == Ground::Mark ? m_markGround : m_highlightGround) = color;
    showGround();
}

void DigitCell::showGround()
{
    QColor ground = m_markGround.isValid() ? m_markGround : m_highlightGround;
    if (!ground.isValid())
        ground = parentWidget() ? parentWidget()->palette().color(QPalette::Base)
                                : QPalette().color(QPalette::Base);
    if (palette().color(QPalette::Base) == ground)
        return;
    QPalette grounded = palette();
    grounded.setColor(QPalette::Base, ground);
    setPalette(grounded);
}

void DigitCell::setNotes(uint16_t notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    update();
    announceDescriptionChange();
}

uint16_t DigitCell::notes() const { return m_notes; }

// Assistive technology reads the candidates in the description.
void DigitCell::setCandidates(uint16_t candidates)
{
    if (candidates == m_candidates)
        return;
    m_candidates = candidates;
    announceDescriptionChange();
}

uint16_t DigitCell::candidates() const { return m_candidates; }

void DigitCell::setStruckNotes(uint16_t notes)
{
    if (notes == m_struckNotes)
        return;
    m_struckNotes = notes;
    update();
}

uint16_t DigitCell::struckNotes() const { return m_struckNotes; }

void DigitCell::paintNotes(QPainter &painter)
{
    QFont small = font();
    small.setPixelSize(qMax(6, height() / 4));
    small.setBold(false);
    painter.setFont(small);
    const QRectF inner = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal width = inner.width() / 3, height = inner.height() / 3;
    for (int digit = 1; digit <= 9; ++digit) {
        if (!(m_notes >> (digit - 1) & 1))
            continue;
        const QRectF place(inner.left() + (digit - 1) % 3 * width,
                           inner.top() + (digit - 1) / 3 * height, width, height);
        const bool struck = m_struckNotes >> (digit - 1) & 1;
        painter.setPen(struck ? StruckNoteColor : NoteColor);
        painter.drawText(place, Qt::AlignCenter, QString::number(digit));
        if (struck) {
            const QPointF centre = place.center();
            const qreal reach = qMin(width, height) / 2.5;
            painter.drawLine(centre + QPointF(-reach, reach), centre + QPointF(reach, -reach));
        }
    }
}

void DigitCell::setPlace(int row, int column)
{
    m_row = row;
    m_column = column;
}

int DigitCell::row() const { return m_row; }

int DigitCell::column() const { return m_column; }

void DigitCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (m_notes != 0 && text().isEmpty())
        paintNotes(painter);
    if (!hasFocus())
        return;
    QPen pen(FocusMarkColor, FocusMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the outline, so half its width inside keeps the whole mark
    // within the cell.
    const qreal inset = FocusMarkWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
