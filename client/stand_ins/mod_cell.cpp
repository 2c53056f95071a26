/*
 * Init completes at once by calling cb, which must not be empty.
 */
#include "client/stand_ins/mod_cell.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(ModCell);

void ModCell::Init(Db, Json, std::function<void()> cb) { cb(); }
