# Signs FILE (a program or an installer) in place with Authenticode through
# osslsigncode, from the certificate CERT and its key KEY (PEM files), SHA-256,
# the program's name and web address, dated SOURCE_DATE_EPOCH (else now).
# Without OSSLSIGNCODE the file stays unsigned.
#
#   cmake [-DOSSLSIGNCODE=<osslsigncode> -DCERT=<pem> -DKEY=<pem>] -DFILE=<file>
#         -P authenticode.cmake
if(NOT OSSLSIGNCODE)
    return()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(signing_time "$ENV{SOURCE_DATE_EPOCH}")
else()
    string(TIMESTAMP signing_time "%s" UTC)
endif()
file(REMOVE "${FILE}.signed")
execute_process(
    COMMAND "${OSSLSIGNCODE}" sign -certs "${CERT}" -key "${KEY}" -h sha256
            -n Skorvik -i https://skorvik.example.org/ -time "${signing_time}"
            -in "${FILE}" -out "${FILE}.signed"
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${FILE}.signed" "${FILE}")
