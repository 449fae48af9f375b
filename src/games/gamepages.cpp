#include "games/gamepages.h"

#include "shell/windows/pageregistry.h"

void registerGamePages()
{
}
