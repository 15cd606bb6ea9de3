#include "ChainGeometry.h"

namespace logic::chains {

std::string cellName(int cell)
{
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

std::string houseName(int house)
{
    static const char *const kinds[] = {"row ", "column ", "box "};
    return kinds[house / 9] + std::to_string(house % 9 + 1);
}

std::string nodeText(int node)
{
    return cellName(cellOfNode(node)) + (isOnNode(node) ? " is " : " is not ") +
           std::to_string(digitOfNode(node));
}

} // namespace logic::chains
