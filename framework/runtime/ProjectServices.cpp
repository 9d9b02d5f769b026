/*
 * Keeps the module's one project factory; installing swaps the pointer and makes no project
 * itself.
 */
#include "framework/runtime/ProjectServices.h"

#include <utility>

namespace morvaine {
namespace {

ProjectFactory gProjectFactory = nullptr;

}  // namespace

ProjectServices::~ProjectServices() = default;

ProjectFactory GetProjectFactory() { return gProjectFactory; }

ProjectFactory InstallProjectFactory(ProjectFactory factory) { return std::exchange(gProjectFactory, factory); }

}  // namespace morvaine
