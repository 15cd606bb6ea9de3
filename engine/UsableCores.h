#pragma once

// The cores this process may run on: those its affinity allows (a container or taskset may
// allow fewer than the machine has), at least one.
int usableCores();
