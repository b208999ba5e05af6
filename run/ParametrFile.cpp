/*
 * Defines the shared store; its slots start out empty.
 */
#include "run/ParametrFile.h"

namespace dh {

std::array<ParametrFile, ParametrFile::capacity> ParametrFile::variables;
bool ParametrFile::makeSaveFile = false;

}  // namespace dh
