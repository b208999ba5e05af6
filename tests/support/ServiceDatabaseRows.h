#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dh::service {

// The rows `sql` selects from the service's database, each row's columns joined by "|"
// (a null column reads as empty); none when the file cannot be opened.
std::vector<std::string> DatabaseRows(const std::filesystem::path& file, const char* sql);
// The same from a PostgreSQL database given by its "postgresql://" address.
std::vector<std::string> DatabaseRows(const std::string& postgresUrl, const char* sql);

}  // namespace dh::service
