/*
 * Defines the shared palette pointer, which starts null and must be set before use.
 */
#include "presentation/standard_colors.hpp"

namespace nc {

StandardColors* StandardColors::r = nullptr;

}  // namespace nc
