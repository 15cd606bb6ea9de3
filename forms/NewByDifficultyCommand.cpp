#include "NewByDifficultyCommand.h"

#include "GameTable.h"
#include "NewByDifficultyBox.h"
#include "RatedDeal.h"
#include "SudokuChildUnit.h"
#include "engine/SeedSource.h"
#include "platform/Guarded.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// How often the progress box shows the count of candidates tried, in milliseconds.
constexpr int CountInterval = 100;

} // namespace

NewByDifficultyCommand::NewByDifficultyCommand(QWidget *frame)
    : QObject(frame), NewByDifficulty1(new QAction(tr("New by &Difficulty…"), this)), frame(frame)
{
    NewByDifficulty1->setObjectName(QStringLiteral("NewByDifficulty1"));
    connect(NewByDifficulty1, &QAction::triggered, this,
            guarded(this, &NewByDifficultyCommand::NewByDifficulty1Click));
}

void NewByDifficultyCommand::NewByDifficulty1Click()
{
    FindActiveGame();
    if (!ActiveGameWindow)
        return;
    NewByDifficultyBox box(frame);
    if (box.exec() == QDialog::Accepted)
        deal(box.band());
}

// The search runs on its own threads; meanwhile the interface keeps answering in a local
// event loop, which ends when the search does, found or cancelled, or when the program quits.
void NewByDifficultyCommand::deal(DifficultyBand band)
{
    const QPointer<TSudokuChild> game = ActiveGameWindow;
    DealControl control;
    std::optional<RatedPuzzle> dealt;
    const uint32_t seed = SeedSource::Next();
    const std::unique_ptr<QThread> search(
        QThread::create([&] { dealt = dealRated(DifficultyBands::range(band), seed, control); }));

    const QString looking = tr("Looking for a puzzle: %1").arg(DifficultyBands::description(band));
    QProgressDialog progress(looking, tr("Cancel"), 0, 0, frame);
    progress.setObjectName(QStringLiteral("DealProgress"));
    progress.setWindowTitle(tr("New by Difficulty"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Escape rejects the box without its Cancel button, and that cancels as well.
    const auto cancel = [&control] { control.cancelled = true; };
    connect(&progress, &QProgressDialog::canceled, this, cancel);
    connect(&progress, &QDialog::rejected, this, cancel);
    QTimer counter;
    connect(&counter, &QTimer::timeout, &progress, [&] {
        progress.setLabelText(looking + QLatin1Char('\n') +
                              tr("Candidates tried: %1").arg(control.tried.load()));
    });

    QEventLoop waiting;
    bool searchEnded = false;
    connect(search.get(), &QThread::finished, &waiting, [&] {
        searchEnded = true;
        waiting.quit();
    });
    search->start();
    counter.start(CountInterval);
    progress.show();
    waiting.exec();
    // A program that quits cancels the search rather than waiting for its puzzle.
    control.cancelled = true;
    search->wait();
    progress.reset();

    if (searchEnded && dealt && game)
        game->playDealtPuzzle(*dealt, band, tr("New by Difficulty"));
}
