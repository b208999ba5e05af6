#pragma once

#include <string>

#include "tools/service/front/UrlForm.h"

namespace dh::service {

// One request as the routes see it, whatever server read it.
struct HttpRequest {
    std::string method;
    std::string path;   // percent-decoded, without the query
    FormFields params;  // the query's fields and those of a url-encoded form body
    std::string body;
    std::string remoteAddr;
    std::string pathArgument;  // what the route's pattern took from the path

    bool HasParam(const std::string& name) const { return params.find(name) != params.end(); }
    // The first value of the field, or "" when there is none.
    std::string Param(const std::string& name) const {
        const auto found = params.find(name);
        return found == params.end() ? std::string() : found->second;
    }
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType;  // none when empty
};

}  // namespace dh::service
