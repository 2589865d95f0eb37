#pragma once
class RegistroPantallas;
// Registers the factory of every screen of the program.
void registrarPantallas(RegistroPantallas& registro);
