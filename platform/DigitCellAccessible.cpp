/*
 * Translates accessibility queries into calls on a DigitCell and keeps no copy of its state, so
 * there is nothing to bring up to date when the cell changes. General queries go through text and
 * state, with the description put together from the cell's origin, candidates, notes and own
 * description. The text interface is a second base class, which clients reach through
 * interface_cast.
 */
#include "DigitCellAccessible.h"

#include "DigitCell.h"

DigitCellAccessible::DigitCellAccessible(DigitCell *cell)
    : QAccessibleWidget(cell, QAccessible::EditableText)
{}

QString DigitCellAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return cell()->accessibleName();
    case QAccessible::Value:
        // Only the value says "empty" in words; the text interface still reports zero characters
        // for such a cell.
        return cell()->text().isEmpty() ? tr("empty") : cell()->text();
    case QAccessible::Description:
        return describedText();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State DigitCellAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Both flags come from the same test, so they cannot contradict each other.
    state.readOnly = cell()->isReadOnly();
    state.editable = !cell()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *DigitCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With two base classes the text interface lies at its own address inside the object. The cast
    // adjusts the pointer, which would be lost if this were returned as void * directly.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void DigitCellAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets are already zero here, so a missing selection or another index yields the empty
    // range 0 to 0.
    if (selectionIndex != 0 || !cell()->hasSelectedText())
        return;
    *startOffset = cell()->selectionStart();
    *endOffset = *startOffset + cell()->selectionLength();
}

int DigitCellAccessible::selectionCount() const { return cell()->hasSelectedText() ? 1 : 0; }

// A line edit has a single selection, so adding one replaces the current one.
void DigitCellAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void DigitCellAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        cell()->deselect();
}

void DigitCellAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The interface gives an end offset, the line edit wants a length: 0 to 1 selects one
    // character.
    if (selectionIndex == 0)
        cell()->setSelection(startOffset, endOffset - startOffset);
}

int DigitCellAccessible::cursorPosition() const { return cell()->cursorPosition(); }

void DigitCellAccessible::setCursorPosition(int position) { cell()->setCursorPosition(position); }

QString DigitCellAccessible::text(int startOffset, int endOffset) const
{
    return cell()->text().mid(startOffset, endOffset - startOffset);
}

int DigitCellAccessible::characterCount() const { return int(cell()->text().size()); }

// One character fills the cell, so the cell stands for it.
QRect DigitCellAccessible::characterRect(int offset) const
{
    // With "7" in the cell offset 0 gets the cell's rectangle; offset 1, behind the text, gets an
    // empty one.
    return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int DigitCellAccessible::offsetAtPoint(const QPoint &point) const
{
    return rect().contains(point) && characterCount() > 0 ? 0 : -1;
}

// The whole text is always in view.
void DigitCellAccessible::scrollToSubstring(int, int) {}

// One run without attributes covers the whole text. Screen readers read an entry by its runs;
// an empty run at the offset would hide the digit from them.
QString DigitCellAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // With "7" in the cell offset 0 gives the run 0 to 1, while offset 1 lies behind the text and
    // gives the empty run 1 to 1.
    const bool inText = offset >= 0 && offset < characterCount();
    *startOffset = inText ? 0 : offset;
    *endOffset = inText ? characterCount() : offset;
    return QString();
}

DigitCell *DigitCellAccessible::cell() const { return static_cast<DigitCell *>(widget()); }

// Digits are read one by one, apart: "1,4" would be read as a number in languages that
// write a decimal comma.
static QString spokenDigits(uint16_t digits)
{
    QStringList spoken;
    for (int digit = 1; digit <= 9; ++digit) {
        // Bit d - 1 stands for digit d: 0x84 has bits 2 and 7 set and is read as "3 8".
        if (digits >> (digit - 1) & 1)
            spoken << QString::number(digit);
    }
    return spoken.join(QLatin1Char(' '));
}

// Each part that applies is appended to the text so far, which makes the order of these steps the
// order of speech. An empty open cell with candidates 3 and 8 and a note 3 gives "empty,
// candidates 3 8, notes 3".
QString DigitCellAccessible::describedText() const
{
    QString text = originText();
    if (cell()->candidates() != 0)
        text = tr("%1, candidates %2").arg(text, spokenDigits(cell()->candidates()));
    // Notes are drawn only in a cell without a digit, so they are spoken only then.
    if (cell()->notes() != 0 && cell()->text().isEmpty())
        text = tr("%1, notes %2").arg(text, spokenDigits(cell()->notes()));
    if (!cell()->accessibleDescription().isEmpty())
        text = tr("%1, %2").arg(text, cell()->accessibleDescription());
    return text;
}

QString DigitCellAccessible::originText() const
{
    // Any origin but Open decides the word by itself, whatever the text; an open cell is told by
    // whether it holds something.
    switch (cell()->origin()) {
    case DigitCell::Origin::Given:
        return tr("given");
    case DigitCell::Origin::Revealed:
        return tr("revealed");
    case DigitCell::Origin::Confirmed:
        return tr("confirmed");
    case DigitCell::Origin::Open:
        break;
    }
    return cell()->text().isEmpty() ? tr("empty") : tr("typed");
}

namespace {

QAccessibleInterface *digitCellFactory(const QString &className, QObject *object)
{
    // Compares with the name in the meta object, so renaming the class needs no change here.
    if (className == QLatin1String(DigitCell::staticMetaObject.className()))
        return new DigitCellAccessible(static_cast<DigitCell *>(object));
    return nullptr;
}

} // namespace

void installDigitCellAccessibility()
{
    // Each cell's constructor calls this, but a local static is initialised once, so the factory
    // is installed by the first cell alone.
    static const bool installed = [] {
        QAccessible::installFactory(digitCellFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
