#pragma once
// Counts every block the process takes from the C heap (operator new and Qt's
// containers both end in malloc), so that a stretch of idle time can show
// whether anything allocates while nothing changes.
namespace asignaciones {
long long cuenta();
}
