#pragma once

// Registers the embedded pictures (:/imagenes/...). The resources live in a
// static library, so this must be called once at start-up, before any
// picture is loaded.
void iniciarRecursos();
