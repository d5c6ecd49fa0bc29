#include "low/a.hpp"
// a line; with [brackets
#include "high/b.hpp"
