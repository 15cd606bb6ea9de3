#include "GameFile.h"

#include "CellName.h"
#include "solver/ExactSolver.h"
#include "solver/Grid.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

const QString GameFile::FormatName = QStringLiteral("Ovelin Sudoku game");

namespace {

using CellKind = GameState::CellKind;

QString kindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Given:
        return QStringLiteral("given");
    case CellKind::Revealed:
        return QStringLiteral("revealed");
    case CellKind::Confirmed:
        return QStringLiteral("confirmed");
    case CellKind::Open:
        break;
    }
    return QStringLiteral("open");
}

std::optional<CellKind> kindNamed(const QString &name)
{
    for (CellKind kind :
         {CellKind::Open, CellKind::Given, CellKind::Revealed, CellKind::Confirmed}) {
        if (kindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}

QString gridText(const int16_t grid[81])
{
    QString text;
    for (int index = 0; index < 81; ++index)
        text += QChar(u'0' + grid[index]);
    return text;
}

// A cell's notes as their digits in order, "236".
QString notesText(uint16_t notes)
{
    QString text;
    for (int digit = 1; digit <= 9; ++digit) {
        if (notes >> (digit - 1) & 1)
            text += QChar(u'0' + digit);
    }
    return text;
}

// Reads the fields of a game one by one; the first fault it meets becomes the reason the
// file is refused, and every later read is skipped.
class FieldReader
{
public:
    QString error;

    bool ok() const { return error.isEmpty(); }

    QJsonValue field(const QJsonObject &object, const QString &key, const QString &name)
    {
        if (!ok())
            return {};
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            error = GameFile::tr("The field \"%1\" is missing.").arg(name);
        return value;
    }

    bool wrongType(const QString &name)
    {
        error = GameFile::tr("The field \"%1\" has the wrong type.").arg(name);
        return false;
    }

    QJsonObject object(const QJsonObject &parent, const QString &key)
    {
        const QJsonValue value = field(parent, key, key);
        if (ok() && !value.isObject())
            wrongType(key);
        return value.toObject();
    }

    bool boolean(const QJsonObject &object, const QString &key, const QString &name, bool &to)
    {
        const QJsonValue value = field(object, key, name);
        if (!ok())
            return false;
        if (!value.isBool())
            return wrongType(name);
        to = value.toBool();
        return true;
    }

    template <typename Integer>
    bool integer(const QJsonObject &object, const QString &key, const QString &name, int64_t lowest,
                 int64_t highest, Integer &to)
    {
        const QJsonValue value = field(object, key, name);
        if (!ok())
            return false;
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number)
            return wrongType(name);
        // Compared as read, before any conversion: a number past every integer type is
        // refused like any other out of range.
        if (number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
            error = GameFile::tr("The field \"%1\" holds %2, outside %3 to %4.")
                        .arg(name)
                        .arg(number, 0, 'g', QLocale::FloatingPointShortest)
                        .arg(lowest)
                        .arg(highest);
            return false;
        }
        to = static_cast<Integer>(number);
        return true;
    }

    bool text(const QJsonObject &object, const QString &key, const QString &name, QString &to)
    {
        const QJsonValue value = field(object, key, name);
        if (!ok())
            return false;
        if (!value.isString())
            return wrongType(name);
        to = value.toString();
        return true;
    }

    bool grid(const QJsonObject &object, const QString &key, int16_t to[81])
    {
        QString digits;
        if (!text(object, key, key, digits))
            return false;
        if (digits.size() != 81) {
            error = GameFile::tr("The field \"%1\" holds %2 cells instead of 81.")
                        .arg(key)
                        .arg(digits.size());
            return false;
        }
        for (int index = 0; index < 81; ++index) {
            const QChar digit = digits.at(index);
            if (digit < u'0' || digit > u'9') {
                error =
                    GameFile::tr("The field \"%1\" holds \"%2\" at %3, not a digit from 0 to 9.")
                        .arg(key, digit, cellName(index));
                return false;
            }
            to[index] = static_cast<int16_t>(digit.unicode() - u'0');
        }
        return true;
    }

    bool level(const QJsonObject &object, const QString &key, Level &to)
    {
        QString name;
        if (!text(object, key, key, name))
            return false;
        const std::optional<Level> known = LevelNames::fromKey(name);
        if (!known)
            return unknownValue(key, name);
        to = *known;
        return true;
    }

    bool band(const QJsonObject &object, const QString &key, std::optional<DifficultyBand> &to)
    {
        QString name;
        if (!text(object, key, key, name))
            return false;
        to = DifficultyBands::fromKey(name);
        return to ? true : unknownValue(key, name);
    }

    bool unknownValue(const QString &name, const QString &value)
    {
        error = GameFile::tr("The field \"%1\" holds the unknown value \"%2\".").arg(name, value);
        return false;
    }
};

bool readCell(FieldReader &reader, const QJsonValue &value, int index, GameState::Cell &cell)
{
    const QString name = QStringLiteral("cells[%1]").arg(index);
    if (!value.isObject())
        return reader.wrongType(name);
    const QJsonObject object = value.toObject();
    QString kind;
    if (!reader.integer(object, QStringLiteral("digit"), name + QStringLiteral(".digit"), 0, 9,
                        cell.digit) ||
        !reader.text(object, QStringLiteral("state"), name + QStringLiteral(".state"), kind))
        return false;
    const std::optional<CellKind> known = kindNamed(kind);
    if (!known)
        return reader.unknownValue(name + QStringLiteral(".state"), kind);
    cell.kind = *known;

    // Notes, from format 2 on: each digit once, in order, on a cell the player may change.
    const QString notesName = name + QStringLiteral(".notes");
    if (object.contains(QStringLiteral("notes"))) {
        QString notes;
        if (!reader.text(object, QStringLiteral("notes"), notesName, notes))
            return false;
        static const QRegularExpression noteList(QStringLiteral("^(?=.)1?2?3?4?5?6?7?8?9?$"));
        if (!noteList.match(notes).hasMatch() || cell.kind != CellKind::Open)
            return reader.unknownValue(notesName, notes);
        for (const QChar digit : notes)
            cell.notes |= static_cast<uint16_t>(1u << (digit.unicode() - u'1'));
    }

    // The candidates are a list the program wrote itself: each digit once, in order, each
    // followed by a comma.
    const QString candidatesName = name + QStringLiteral(".candidates");
    if (!object.contains(QStringLiteral("candidates")))
        return true;
    QString candidates;
    if (!reader.text(object, QStringLiteral("candidates"), candidatesName, candidates))
        return false;
    const std::optional<uint16_t> mask = candidateListMask(candidates);
    if (!mask)
        return reader.unknownValue(candidatesName, candidates);
    cell.candidates = *mask;
    return true;
}

// The cells, the board and the solution must tell one story, as the game window keeps them.
QString consistencyFault(const GameState &state)
{
    for (int index = 0; index < 81; ++index) {
        const GameState::Cell &cell = state.cells[index];
        const bool fixedDigit = cell.kind == CellKind::Given || cell.kind == CellKind::Confirmed;
        if (fixedDigit && (cell.digit == 0 || state.puzzle.board[index] != cell.digit))
            return GameFile::tr("The board does not match its cell at %1.").arg(cellName(index));
    }
    for (int index = 0; index < 81; ++index) {
        if (state.cells[index].kind != CellKind::Given)
            continue;
        for (int other = index + 1; other < 81; ++other) {
            if (state.cells[other].kind == CellKind::Given &&
                state.cells[other].digit == state.cells[index].digit && arePeers(index, other))
                return GameFile::tr("The givens at %1 and at %2 clash.")
                    .arg(cellName(index), cellName(other));
        }
    }
    for (int index = 0; index < 81; ++index) {
        const GameState::Cell &cell = state.cells[index];
        const int16_t solution = state.puzzle.solution[index];
        const int16_t onBoard = state.puzzle.board[index];
        const bool boardDiffers = onBoard != 0 && solution != 0 && onBoard != solution;
        const bool shownDiffers = (cell.kind == CellKind::Revealed && cell.digit != solution) ||
                                  (cell.kind == CellKind::Confirmed && cell.digit != solution);
        if (boardDiffers || shownDiffers)
            return GameFile::tr("The solution does not match the board at %1.").arg(cellName(index));
    }
    return {};
}

// The count of solutions is the puzzle's, not what the file says; a solution the file gives
// must be one of them.
QString recountSolutions(GameState &state)
{
    int16_t givens[81];
    bool anyGiven = false;
    for (int index = 0; index < 81; ++index) {
        const bool given = state.cells[index].kind == CellKind::Given;
        givens[index] = given ? state.cells[index].digit : 0;
        anyGiven = anyGiven || given;
    }
    const int16_t *solution = state.puzzle.solution;
    const bool solutionKnown =
        std::any_of(solution, solution + 81, [](int16_t d) { return d != 0; });
    if (!anyGiven || !solutionKnown)
        return {};
    state.lastSolveCount = static_cast<uint16_t>(ExactSolver::CountSolutions(givens, 2));
    if (state.lastSolveCount == 0)
        return {};
    bool solves = !Grid::HasClash(solution);
    for (int index = 0; index < 81 && solves; ++index)
        solves = solution[index] != 0 && (givens[index] == 0 || givens[index] == solution[index]);
    if (!solves)
        return GameFile::tr("The solution does not solve the puzzle.");
    return {};
}

bool isText(const QByteArray &contents)
{
    if (contents.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(contents);
    return !decoder.hasError();
}

} // namespace

QByteArray GameFile::write(const GameState &state)
{
    QJsonArray cells;
    for (const GameState::Cell &cell : state.cells) {
        QJsonObject object{{QStringLiteral("digit"), cell.digit},
                           {QStringLiteral("state"), kindName(cell.kind)}};
        if (cell.candidates != 0)
            object.insert(QStringLiteral("candidates"), candidateListText(cell.candidates));
        if (cell.notes != 0)
            object.insert(QStringLiteral("notes"), notesText(cell.notes));
        cells.append(object);
    }
    const QJsonObject clock{{QStringLiteral("hours"), state.clockHours},
                            {QStringLiteral("minutes"), state.clockMinutes},
                            {QStringLiteral("seconds"), state.clockSeconds},
                            {QStringLiteral("running"), state.clockRunning},
                            {QStringLiteral("visible"), state.clockVisible}};
    const QJsonObject buttons{{QStringLiteral("help"), state.helpEnabled},
                              {QStringLiteral("possibilities"), state.possibilitiesEnabled},
                              {QStringLiteral("check"), state.checkEnabled},
                              {QStringLiteral("solution"), state.solutionEnabled},
                              {QStringLiteral("enter"), state.enterEnabled},
                              {QStringLiteral("solve"), state.solveEnabled}};
    QJsonObject game{{QStringLiteral("format"), FormatName},
                     {QStringLiteral("version"), Version},
                     {QStringLiteral("level"), LevelNames::key(state.level)},
                     {QStringLiteral("board"), gridText(state.puzzle.board)},
                     {QStringLiteral("solution"), gridText(state.puzzle.solution)},
                     {QStringLiteral("cells"), cells},
                     {QStringLiteral("clock"), clock},
                     {QStringLiteral("buttons"), buttons},
                     {QStringLiteral("solveCount"), state.lastSolveCount},
                     {QStringLiteral("assisted"), state.assisted}};
    if (state.dealtLevel)
        game.insert(QStringLiteral("dealtLevel"), LevelNames::key(*state.dealtLevel));
    if (state.dealtBand)
        game.insert(QStringLiteral("dealtBand"), DifficultyBands::key(*state.dealtBand));
    return QJsonDocument(game).toJson(QJsonDocument::Indented);
}

GameFile::Reading GameFile::read(const QByteArray &contents)
{
    const QByteArray trimmed = contents.trimmed();
    if (trimmed.isEmpty())
        return {std::nullopt, tr("The file is empty.")};
    if (!isText(contents))
        return {std::nullopt, tr("The file holds binary data, not a game.")};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser stops at the end of text that was cut short in the middle.
        if (parseError.offset >= trimmed.size())
            return {std::nullopt, tr("The file is cut short.")};
        return {std::nullopt, tr("The file is damaged at character %1.").arg(parseError.offset)};
    }
    if (!document.isObject())
        return {std::nullopt, tr("The file holds no game.")};
    const QJsonObject game = document.object();
    if (game.value(QStringLiteral("format")).toString() != FormatName)
        return {std::nullopt, tr("The file is not a game of this program.")};

    FieldReader reader;
    int version = 0;
    reader.integer(game, QStringLiteral("version"), QStringLiteral("version"), 1,
                   std::numeric_limits<int>::max(), version);
    if (reader.ok() && version > Version)
        return {std::nullopt,
                tr("The file was written by a newer version of the program (format %1); this "
                   "version reads up to format %2.")
                    .arg(version)
                    .arg(Version)};

    GameState state;
    reader.level(game, QStringLiteral("level"), state.level);
    // Written for a generated puzzle only; a game without it has no place in the best times.
    state.dealtLevel.reset();
    if (game.contains(QStringLiteral("dealtLevel"))) {
        Level dealt = Level::Easy;
        if (reader.level(game, QStringLiteral("dealtLevel"), dealt))
            state.dealtLevel = dealt;
    }
    if (game.contains(QStringLiteral("dealtBand")))
        reader.band(game, QStringLiteral("dealtBand"), state.dealtBand);
    reader.grid(game, QStringLiteral("board"), state.puzzle.board);
    reader.grid(game, QStringLiteral("solution"), state.puzzle.solution);

    const QJsonValue cells = reader.field(game, QStringLiteral("cells"), QStringLiteral("cells"));
    if (reader.ok() && (!cells.isArray() || cells.toArray().size() != 81))
        reader.wrongType(QStringLiteral("cells"));
    for (int index = 0; index < 81 && reader.ok(); ++index)
        readCell(reader, cells.toArray().at(index), index, state.cells[index]);

    const QJsonObject clock = reader.object(game, QStringLiteral("clock"));
    const auto clockField = [](const char *key) {
        return QStringLiteral("clock.") + QLatin1String(key);
    };
    reader.integer(clock, QStringLiteral("hours"), clockField("hours"), 0, GameState::MaxClockHours,
                   state.clockHours);
    reader.integer(clock, QStringLiteral("minutes"), clockField("minutes"), 0, 59,
                   state.clockMinutes);
    reader.integer(clock, QStringLiteral("seconds"), clockField("seconds"), 0, 60,
                   state.clockSeconds);
    reader.boolean(clock, QStringLiteral("running"), clockField("running"), state.clockRunning);
    reader.boolean(clock, QStringLiteral("visible"), clockField("visible"), state.clockVisible);

    const QJsonObject buttons = reader.object(game, QStringLiteral("buttons"));
    const std::pair<const char *, bool *> buttonFields[] = {
        {"help", &state.helpEnabled},   {"possibilities", &state.possibilitiesEnabled},
        {"check", &state.checkEnabled}, {"solution", &state.solutionEnabled},
        {"enter", &state.enterEnabled}, {"solve", &state.solveEnabled}};
    for (const auto &[key, to] : buttonFields)
        reader.boolean(buttons, QLatin1String(key), QStringLiteral("buttons.") + QLatin1String(key),
                       *to);

    reader.integer(game, QStringLiteral("solveCount"), QStringLiteral("solveCount"), 0,
                   std::numeric_limits<uint16_t>::max(), state.lastSolveCount);
    reader.boolean(game, QStringLiteral("assisted"), QStringLiteral("assisted"), state.assisted);

    if (!reader.ok())
        return {std::nullopt, reader.error};
    if (const QString fault = consistencyFault(state); !fault.isEmpty())
        return {std::nullopt, fault};
    if (const QString fault = recountSolutions(state); !fault.isEmpty())
        return {std::nullopt, fault};
    return {state, QString()};
}
