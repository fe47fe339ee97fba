/*
 * Passes on the data folder that UserData names, creating nothing.
 */
#include "datafolders.h"

#include "app/userdata.h"

QString userDataFolder()
{
    return UserData::folder();
}
