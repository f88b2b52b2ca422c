# Shared by run.sh and test.sh. The compiler cache's base_dir, hash_dir and
# sloppiness travel with every compile (CMakeLists.txt sets the launcher), so
# a fresh clone in another folder still hits; only the size is set here.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
JOBS="${FLORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
