# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack between staging the files and packing them. The install makes
# directories through the umask of whoever builds, so a strict one (027, 077)
# would otherwise go into the package; Debian wants every directory 0755.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
