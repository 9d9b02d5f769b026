// Exporting a 3D window's model: the sight asks the host for what the window shows now.

#include "host/modeler/Sight.h"

#include "standin/libs/Modeler.h"
#include "host/acapi/Errors.h"
#include "host/modeler/Model.h"

#include <memory>
#include <utility>

GSErrCode EXPGetModel(const Modeler::SightPtr& sight, ModelerAPI::Model* model)
{
    if (sight == nullptr || model == nullptr)
        return acapi::kErrBadParameter;
    std::shared_ptr<const ModelerAPI::ModelData> data = sight->Export();
    if (data == nullptr)
        return acapi::kErrGeneral;
    *model = ModelerAPI::Model(std::move(data));
    return acapi::kNoError;
}
