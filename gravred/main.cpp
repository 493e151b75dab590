// GRAVRED reduces gravity stations to free-air and complete Bouguer anomalies.

#include "gravred/roads.h"
#include "recio/program.h"

int main(int argc, char** argv) {
    return recio::run(argc, argv, gravred::reduceSurvey);
}
