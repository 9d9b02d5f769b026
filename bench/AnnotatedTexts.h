// The projects of the benchmarks of the annotation tools: annotated texts, ten to a clause, clause N's
// record having the code "CN", the number "1N" and the hidden number "HN" in section "F10", and the
// gathering of such a project as the tools run it.
#pragma once

#include "product/Annotation.h"
#include "product/AnnotationList.h"
#include "framework/element/Text.h"
#include "framework/project/Plan.h"
#include "framework/project/Project.h"
#include "framework/runtime/ProgressWindow.h"
#include "framework/foundation/Guid.h"
#include "framework/foundation/String.h"
#include "standin/sim/Elements.h"
#include "standin/sim/Host.h"
#include "standin/sim/Storeys.h"
#include "host/acapi/Element.h"
#include "host/gs/Guid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace annotatedtexts {

constexpr int64_t kTextsPerClause = 10;

// The text that a clause's texts show.
inline std::string ClauseText(int64_t clause) { return "Facing brickwork, stretcher bond, clause " + std::to_string(clause); }

// Storeys 1 to count - 1 above the ground floor, 3 m high each.
inline void AddStoreys(sim::Host& host, int16_t count)
{
    for (int16_t storey = 1; storey < count; ++storey)
        host.Storeys().Set(storey, "Storey " + std::to_string(storey), 3.0 * storey, 3.0);
}

// Where a copy of a clause's first text stands: a view database, or with none a storey of the plan.
struct Place {
    GS::Guid database;
    int16_t floor = 0;
};

// Places the texts of `clauses` clauses: each clause's first text through the module on the plan with
// its record, the others the host's copies of it in `places` in turn. Answers the texts' headers as the
// host gives them.
inline std::vector<API_Elem_Head> PlaceTexts(sim::Host& host, morvaine::Plan& plan, int64_t clauses,
                                             const std::vector<Place>& places)
{
    std::vector<API_Elem_Head> heads;
    for (int64_t clause = 0; clause < clauses; ++clause) {
        const std::string number = std::to_string(clause);
        zexlink::Annotation record;
        record.section = "F10";
        record.code = ("C" + number).c_str();
        record.number = ("1" + number).c_str();
        record.revision = "A";
        record.zexTitle = "Walls";
        record.hiddenNumber = ("H" + number).c_str();
        record.originalDisplayTitle = ClauseText(clause).c_str();
        morvaine::Text text(record.originalDisplayTitle);
        if (!plan.StoreElement(text, false, true) || !record.StoreOn(text, false))
            continue;
        const sim::Element* first = host.Elements().Find(text.GetGuid().GetHostGuid());
        heads.push_back(first->GetHead());
        for (int64_t copy = 1; copy < kTextsPerClause; ++copy) {
            sim::Element element = *first;
            element.guid.clear();
            const Place& place = places[static_cast<size_t>(copy - 1) % places.size()];
            element.database = place.database;
            element.floor = place.floor;
            if (sim::Element* added = host.Elements().Add(element))
                heads.push_back(added->GetHead());
        }
    }
    return heads;
}

// The project's annotations gathered as a new event (the project's views and caches read again) with a
// progress window, as the tools gather them.
inline zexlink::AnnotationList GatherProject(morvaine::Project& project)
{
    project.Reset();
    std::shared_ptr<morvaine::ProgressWindow> window = morvaine::ProgressWindow::Create("Update Annotation", 3);
    zexlink::AnnotationList list;
    list.GatherProject(window.get());
    return list;
}

}  // namespace annotatedtexts
