// The request calls of the add-on interface. Each takes a four-character selector (acapi::FourCC) and
// answers a host error code (host/acapi/Errors.h).
#pragma once

#include "host/gs/Types.h"

GSErrCode ACAPI_Environment(uint32_t selector, void* par1 = nullptr, void* par2 = nullptr,
                            void* par3 = nullptr);
GSErrCode ACAPI_Interface(uint32_t selector, void* par1 = nullptr, void* par2 = nullptr,
                          void* par3 = nullptr, void* par4 = nullptr);
GSErrCode ACAPI_Goodies(uint32_t selector, void* par1 = nullptr, void* par2 = nullptr,
                        void* par3 = nullptr, void* par4 = nullptr);
GSErrCode ACAPI_Automate(uint32_t selector, void* par1 = nullptr, void* par2 = nullptr,
                         void* par3 = nullptr);
GSErrCode ACAPI_Database(uint32_t selector, void* par1 = nullptr, void* par2 = nullptr,
                         void* par3 = nullptr);
