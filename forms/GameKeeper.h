#pragma once

#include "BestTimeRecorder.h"
#include "ResumeStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class TSudokuChild;
class TSudokuMain;

// Keeps the unfinished game of every open game window after each of its changes, so that the
// games survive the end of the program, be it Exit, the close box, the end of the session or
// a crash; brings the games of the last run back. A game the player has not changed yet is
// not kept, nor is a finished one; closing a window lets its game go.
class GameKeeper : public QObject
{
    Q_OBJECT

public:
    explicit GameKeeper(TSudokuMain *frame, const QString &folder = ResumeStore::defaultFolder());

    bool hasLastGames() const;
    // Opens the last games, each in a window of its own, newest first, while the limit on
    // windows leaves room: each one counts as a File > New.
    void resumeLastGames();

signals:
    void lastGamesChanged(bool any);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Kept {
        QPointer<TSudokuChild> game;
        QString file;
        bool written = false;
    };

    void adopt(TSudokuChild *game, const QString &file);
    void keepGame(QObject *subWindow);
    void keepAll();
    void letGo(QObject *subWindow);
    TSudokuChild *openResumedWindow();
    void reportUnreadable(const QStringList &problems);

    TSudokuMain *frame;
    ResumeStore store;
    BestTimeRecorder bestTimes;
    // By the window's place in the frame's area, which is what a closing window reports.
    QHash<QObject *, Kept> kept;
};
