#pragma once

#include "core/save/file_type.hpp"
#include "platform/scene/routine.hpp"

#include <string>

namespace quorrin {

/// The files that the server keeps, in the order in which they are sent. Owned products and sessions stay here.
inline constexpr FileType filesTypesToSaveToServer[] = {FileType::Game,
                                                        FileType::OutfitsAndRessources,
                                                        FileType::City,
                                                        FileType::SuperCandyMachine,
                                                        FileType::ChocContinent,
                                                        FileType::IcecreamContinent,
                                                        FileType::Skilltree,
                                                        FileType::QuestCounter,
                                                        FileType::A1,
                                                        FileType::A2,
                                                        FileType::B1,
                                                        FileType::B2,
                                                        FileType::C1,
                                                        FileType::C2,
                                                        FileType::D1,
                                                        FileType::D2,
                                                        FileType::E1,
                                                        FileType::E2,
                                                        FileType::F1,
                                                        FileType::F2};

/// Sends copies of the save files to the web API. The request is on its way as soon as the routine is started.
Routine uploadJsonToServer();
/// The body of that request: an array with one object for each file, keyed by the name of its type.
std::string createAllJSonsString();

} // namespace quorrin
