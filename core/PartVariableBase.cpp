/*
 * Defines one id over a file-local array that lasts the whole run.
 */
#include "core/PartVariableBase.h"

namespace {
constexpr char variableValueText[] = "PartVariableBase::variableValueId";
}

const NotificationId PartVariableBase::variableValueId { variableValueText };
