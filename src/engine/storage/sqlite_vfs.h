#pragma once

namespace engine {

/// The name of SQLite's own file layer with the storage's accounting laid over it: written bytes count in
/// `StorageStats`, and a full disk (`DiskFaults::full`) refuses to create or grow files as the kernel would.
const char* StorageVfs();

}  // namespace engine
