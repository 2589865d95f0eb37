#pragma once
// What assistive technology sees of the program's buttons, check boxes,
// option buttons and grids (a grid's, in rejilla_accesible.h), and what it can
// do with the buttons. A press or toggle asked for while a question or input
// box is open does nothing, as a click does nothing then: behind an open box
// no control acts, however it is pressed.

// Installs it for every BotonImagen, Casilla, Opcion and Rejilla; later calls do nothing.
void instalarAccesibilidad();
