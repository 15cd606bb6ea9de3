#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>

class DigitCell;
class QWidget;
class TSudokuChild;

// Helps the eye find the other 7s: while a board cell that holds a digit has the focus, every
// cell of its board that holds the same digit gets a light ground. The digits keep their
// colours. Off until the player turns it on; the choice is remembered from run to run.
class SameDigitHighlight : public QObject
{
    Q_OBJECT

public:
    // The panels' green, half way to white.
    static const QColor Ground;

    explicit SameDigitHighlight(QObject *parent = nullptr);

    bool isOn() const;
    void setOn(bool on);

private:
    void followFocus(QWidget *now);
    void showAround(DigitCell *focused);
    void watchGame(TSudokuChild *game);
    void clearBoard();

    bool on = false;
    // The cells of the board that shows the highlight now.
    QList<QPointer<DigitCell>> litBoard;
    QSet<QObject *> watchedGames;
};
