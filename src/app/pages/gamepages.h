// Makes the game pages known to the main window's page registry.
#pragma once

void registerGamePages();
