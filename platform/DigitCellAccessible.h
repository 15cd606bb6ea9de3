#pragma once

#include <QAccessibleWidget>
#include <QCoreApplication>

class DigitCell;

// What assistive technology learns about a board cell: the name its window gives it (its
// place, "Row 1, column 1" for the top left cell), its digit or "empty" as the
// value, and the cell's text through the text interface, which screen readers read from an
// entry field. The description says where the digit comes from, or "empty" for a cell without
// one, followed by the candidates its tooltip lists ("empty, candidates 3 8") and by what the
// game says of the cell for the moment (a mark): screen readers speak it with the name and
// the text when the cell takes the focus.
class DigitCellAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
    Q_DECLARE_TR_FUNCTIONS(DigitCellAccessible)

public:
    explicit DigitCellAccessible(DigitCell *cell);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    DigitCell *cell() const;
    QString describedText() const;
    QString originText() const;
};

// Lets every DigitCell answer through DigitCellAccessible; the cells call it themselves.
void installDigitCellAccessibility();
