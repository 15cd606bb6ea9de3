#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Human-style solving: the techniques players use, each found as a step that proves
// placements or eliminations, rated on the Sudoku Explainer scale. Plain C++, no Qt.
// Cells are numbered 0 to 80 row by row, cell (r, c) at r * 9 + c; digits are 1 to 9.
namespace logic {

// Why text is not a candidate grid. Groups are counted from 1, group n being cell n - 1.
struct CandidateGridError {
    enum class Kind {
        // count groups, fewer than 81.
        TooFewGroups,
        // A group after the 81st.
        TooManyGroups,
        // The group of cell holds character, which is no digit 1 to 9.
        NotADigit,
        // The group of cell holds digit twice.
        RepeatedDigit,
        // digit is placed both at cell and at otherCell, which share a house; cell comes first.
        DigitPlacedTwice,
    };
    Kind kind = Kind::TooFewGroups;
    int count = 0;
    int cell = 0;
    int otherCell = 0;
    int digit = 0;
    // The bytes of the character as they stand in the text: one UTF-8 character, or bytes
    // that are none.
    std::string character;
};

// A set of candidate digits per cell: bit d - 1 stands for digit d. A placed digit is a cell
// with one candidate that is marked as placed.
class CandidateGrid
{
public:
    // Every candidate the placement rule allows around the digits of a puzzle (0 = empty).
    static CandidateGrid fromPuzzle(const int16_t puzzle[81]);
    // The common exchange format: 81 groups of candidate digits separated by white space,
    // row by row; a group of one digit is a placed digit. On failure, error says why.
    static std::optional<CandidateGrid> parse(std::string_view text, CandidateGridError &error);

    uint16_t candidates(int cell) const { return cells[cell]; }
    bool isPlaced(int cell) const { return placed[cell]; }
    bool has(int cell, int digit) const { return cells[cell] >> (digit - 1) & 1; }
    // The digit of a placed cell, 0 for an open one.
    int digit(int cell) const;
    // The open cells of a house that hold digit, as a set of places 0 to 8 along it. Houses
    // 0 to 8 are the rows, 9 to 17 the columns, 18 to 26 the boxes, whose places run row by row.
    uint16_t places(int house, int digit) const { return housePlaces[house][digit - 1]; }

    // Places digit in cell and takes it out of the cell's peers.
    void place(int cell, int digit);
    void eliminate(int cell, int digit);

    bool solved() const;

private:
    void countPlaces();
    void leavePlace(int cell, uint16_t digits);

    uint16_t cells[81] = {};
    bool placed[81] = {};
    // Kept up to date by place and eliminate, since every finder asks for them.
    uint16_t housePlaces[27][9] = {};
};

// The first up to NestedForcingChain in the order Sudoku Explainer tries them; the order of
// those added later is the table's.
enum class Technique {
    FullHouse,
    HiddenSingleBox,
    HiddenSingleLine,
    DirectPointing,
    DirectClaiming,
    DirectHiddenPair,
    NakedSingle,
    DirectHiddenTriple,
    Pointing,
    Claiming,
    NakedPair,
    XWing,
    HiddenPair,
    NakedTriple,
    Swordfish,
    HiddenTriple,
    XYWing,
    XYZWing,
    UniqueRectangle,
    NakedQuad,
    Jellyfish,
    HiddenQuad,
    BugPlusOne,
    XCycle,
    XYChain,
    ForcingChain,
    Nishio,
    MultipleForcingChain,
    DynamicForcingChain,
    NestedForcingChain,
    BugType2,
    BugType3,
    BugType4,
    AlignedPairExclusion,
    AlignedTripletExclusion,
    // The extended scale's own techniques.
    TurbotFish,
    ThreeStrongLinks,
    FourStrongLinks,
    WXYZWing,
    VWXYZWing,
    UVWXYZWing,
    TUVWXYZWing,
};

// The techniques a rating may use. The classic scale is Sudoku Explainer's own set; the
// extended scale adds the patterns of Sukaku Explainer's default set (strong-link chains of
// one digit and wings of a bivalue cell and an almost locked set), each at its value there.
enum class Scale { Classic, Extended };

// The name players and the command line use: lowercase words joined by hyphens
// ("hidden-single", "x-wing"). Both hidden singles are "hidden-single".
std::string techniqueName(Technique technique);
// Every technique whose name is name; empty when none has it.
std::vector<Technique> techniquesNamed(std::string_view name);
// What windows call a technique, in English ("X-Wing", "BUG+1"), for the translation catalogues
// to translate in the context TechniqueTitleContext. Both hidden singles are "Hidden Single".
const char *techniqueTitle(Technique technique);
constexpr const char *TechniqueTitleContext = "Technique";
// The lowest rating a step of technique can have; larger patterns and longer chains add to it.
double minimumRating(Technique technique);
// The highest rating a step of technique can have; nothing for the chains, whose rating grows
// with their length without a set end.
std::optional<double> maximumRating(Technique technique);
// Whether a step of some technique of scale can be rated from lowestTenths to highestTenths,
// both included: a puzzle is rated by one of its steps, so no puzzle is rated in a stretch
// that no step can be.
bool canRateStepWithin(int lowestTenths, int highestTenths, Scale scale);
// True for the techniques that hold only when the puzzle has one solution.
bool needsUniqueness(Technique technique);
// The smallest scale that uses technique.
Scale scaleOf(Technique technique);

// What kind of reasoning a technique is. The chain families follow Sudoku Explainer's chain
// rules: cycles and forcing chains are found by one rule, the others each by their own.
enum class TechniqueFamily {
    Singles,
    Intersections,
    Subsets,
    Fish,
    Wings,
    // Chains of strong links on one digit: skyscrapers, kites, turbot fish, X-loops.
    StrongLinks,
    // A bivalue cell and an almost locked set that share a restricted digit.
    AlmostLockedSetWings,
    Uniqueness,
    AlignedExclusion,
    Chains,
    Nishio,
    MultipleChains,
    DynamicChains,
    NestedChains,
};
TechniqueFamily techniqueFamily(Technique technique);
// True for the techniques of the chain families, whose steps reason from an assumption link by
// link: cycles and forcing chains up to nested forcing chains.
bool isChain(Technique technique);

struct Placement {
    int cell;
    int digit;
};
struct Elimination {
    int cell;
    int digit;
};

// A house: a row, a column or a box, each numbered 0 to 8.
enum class HouseKind { Row, Column, Box };
struct House {
    HouseKind kind;
    int index;
};

// One candidate of a chain, found true or false, and why, given the candidate before it.
struct ChainLink {
    enum class Reason : uint8_t {
        // The chain's start, or one case of a forcing chain.
        Assumed,
        // Another digit of its cell is true.
        SameCell,
        // Its digit is true in another cell of house.
        SameHouse,
        // It is the other of its cell's two candidates, and that one is false.
        OtherCandidate,
        // It is the other of its digit's two places in house, and that one is false.
        OtherPlace,
        // Every other digit of its cell is false.
        LastCandidate,
        // Every other place for its digit in house is false.
        LastPlace,
        // Its digit's places in house all see it.
        Confined,
        // A chain from it, one level down, ends in a contradiction.
        Contradiction,
    };
    int cell;
    int digit;
    bool on;
    Reason reason;
    House house{HouseKind::Row, 0};
};

// A chain step's reasoning as links, for wording it in the player's language.
struct ChainReasoning {
    enum class Form : uint8_t {
        // One branch from the start round to the start again.
        Loop,
        // One branch from the assumption to its opposite.
        Refutation,
        // Two branches from the assumption, to a candidate and to its opposite.
        Contradiction,
        // A branch for each case (both values of one candidate, each digit of a cell or each
        // place for a digit in a house), each to the step's first conclusion.
        EveryCase,
    };
    Form form = Form::Refutation;
    std::vector<std::vector<ChainLink>> branches;
};

// One step of reasoning, with what a window needs to mark it and what a translator needs to
// word it: the pattern's cells and digits, the houses it speaks of, and what it proves.
struct Step {
    Technique technique;
    // On the Sudoku Explainer scale, with the length increments of chains.
    double rating = 0;
    std::vector<int> patternCells;
    std::vector<int> digits;
    std::vector<House> houses;
    // A direct technique (direct pointing, claiming, hidden pair and triple) proves only the
    // single its pattern leaves: it places it and eliminates nothing.
    std::vector<Placement> placements;
    std::vector<Elimination> eliminations;
    // For a chain, its links; empty for any other step.
    ChainReasoning chain;
};

// The step Sudoku Explainer would take on grid with the techniques of scale, or, with only
// given, the one among those techniques, whatever their scale. Nothing when no such step
// exists (or the grid is solved). Uniqueness techniques are tried only when uniqueIsKnown is
// true. The techniques are tried in the order Sudoku
// Explainer tries its rules and the first that finds a step gives it; consecutive techniques
// of one family are tried together and the lowest rated step among them wins, on equal
// ratings the one tried first. Within a technique the lowest rated step wins, then the first
// of its scan.
std::optional<Step> findStep(const CandidateGrid &grid, const std::vector<Technique> &only = {},
                             bool uniqueIsKnown = false, Scale scale = Scale::Classic);

// Applies a step's placements and eliminations.
void apply(CandidateGrid &grid, const Step &step);

// How many ways the candidates of grid (a placed cell: its digit alone) leave to complete it,
// 2 standing for any number above one. With exactly one the uniqueness techniques hold on it,
// whether it came from a puzzle or was typed in as candidates.
int solutionCount(const CandidateGrid &grid);

// The path found by always taking the easiest step.
struct SolvePath {
    std::vector<Step> steps;
    bool solved = false;
    // The hardest step's rating and technique; 0 and nothing for a puzzle already solved.
    // The rating is Sudoku Explainer's ER.
    double rating = 0;
    std::optional<Technique> hardest;
    // Sudoku Explainer's other two numbers: the pearl (EP), the hardest step up to the first
    // that places a digit, and the diamond (ED), the first step's rating. 0 when no step
    // places a digit, or no step is taken.
    double pearl = 0;
    double diamond = 0;
};

// Solves by logic alone with the techniques of scale, stopping unsolved when no step is found.
// Uniqueness techniques are used only when uniqueIsKnown is true.
SolvePath solve(const CandidateGrid &grid, bool uniqueIsKnown, Scale scale = Scale::Classic);

} // namespace logic
