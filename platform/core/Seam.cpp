/*
 * Keeps one list of the live seams, which a seam joins on construction and leaves on destruction,
 * and uses it to enumerate them and to rearm their warnings.
 */
#include "platform/core/Seam.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace dh {

namespace {
std::vector<const SeamBase*>& Seams() {
    // Built on first use, so a seam constructed during static initialisation in another source
    // file finds the list ready.
    static std::vector<const SeamBase*> seams;
    return seams;
}
}  // namespace

SeamBase::SeamBase(const char* name, const char* part) : name(name), part(part) { Seams().push_back(this); }

SeamBase::~SeamBase() {
    std::vector<const SeamBase*>& seams = Seams();
    seams.erase(std::remove(seams.begin(), seams.end(), this), seams.end());
}

const std::vector<const SeamBase*>& SeamBase::All() { return Seams(); }

void SeamBase::ResetWarnings() {
    for (const SeamBase* seam : Seams()) seam->warned = false;
}

void SeamBase::WarnEmpty() const {
    if (warned) return;
    warned = true;
    Log::Warning(std::string("Seam ") + name + " (" + part + ") is empty: step skipped");
}

bool InterfaceSeam::IsFilled() const {
    bool found = false;
    // The visit cannot stop early, so found spares the remaining types a trial object.
    TypeRegistry::Instance().ForEachType([&](const TypeInfo& type) {
        if (found || type.IsAbstract()) return;
        const std::unique_ptr<Object> object = type.Create();
        found = implements(*object);
    });
    return found;
}

}  // namespace dh
