#pragma once

#include <stdexcept>
#include <string>

namespace dh {

// A data file that cannot be loaded: names the file, the object path and the name that
// is wrong. Thrown only inside loading and caught where the load was asked for.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dh
