// A run of GRAVRED, by one of three roads: with the terrain corrections of the station file, with
// those of an existing terrain-correction file, or with corrections computed now.
#pragma once

#include "recio/program.h"

namespace gravred {

recio::Ending reduceSurvey(recio::Session& session);

}  // namespace gravred
