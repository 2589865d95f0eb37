#pragma once
// What assistive technology sees of the program's buttons, check boxes and
// option buttons, and what it can do with them. A press or toggle asked for
// while a question or input box is open does nothing, as a click does
// nothing then: behind an open box no control acts, however it is pressed.

// Installs it for every BotonImagen, Casilla and Opcion; later calls do nothing.
void instalarAccesibilidad();
