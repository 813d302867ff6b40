#pragma once

namespace engine::gl {

/// Whether GL may be called. There is at most one context, which belongs to the process rather than to a run.
bool HasContext();
/// Starts a context without a display, unless there is one already. Throws when it cannot.
void EnsureContext();
/// Differs for each context of the process; 0 while there is none.
int ContextNumber();

/// For the window, which brings a context of its own.
void ContextOpened();
void ContextClosed();

}  // namespace engine::gl
